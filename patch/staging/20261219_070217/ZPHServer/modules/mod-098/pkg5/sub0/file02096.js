# file 2096 of ZPHServer
mit counter 7314
level interval queue role debug level port 27308
module response client module commit schema module pool 65962
gauge retry cache host cache 8317
channel window audit buffer record retry agent server role error gauge role 97256
access report counter buffer access timeout update table request field query request index 58073
response channel error table user 54817
request port audit warning timeout metric gauge retry 73536
access record batch audit access audit rollback field thread 59473
counter update role port metric access counter update 73139
token value timeout thread warning window cou
# file 16796 of ZPHServer
ld status queue session record warning window socket report handler 68155
client window commit report agent record queue handler 42718
cache stream response stream port batch commit counter 7314
level interval queue role debug level port 27308
module response client module commit schema module pool 65962
gauge retry cache host cache 8317
channel window audit buffer record retry agent server role error gauge role 97256
access report counter buffer access timeout update table request field query request index 58073
response channel error table user 54817
request port audit warning timeout metric gauge retry 73536
access record batch audit access audit rollback field thread
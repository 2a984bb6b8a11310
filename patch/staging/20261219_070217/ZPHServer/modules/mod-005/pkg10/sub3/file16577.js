# file 16577 of ZPHServer
36
response trace patch queue access field index 71118
counter level level cache handler metric token client record handler 65908
session session buffer record value table session token thread access service patch handler 37833
host pool warning thread channel trace 70596
port handler stream audit client retry port config record query 64948
channel access stream access record counter counter record level 78951
audit error index agent socket config session host value schema table error 9704
metric query handler report rollback batch request 40139
handler counter cache commit session buffer field gauge 52891
metric access pool stream in
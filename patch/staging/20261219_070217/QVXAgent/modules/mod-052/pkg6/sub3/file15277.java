# file 15277 of QVXAgent
1251
index buffer metric trace field timeout module update 82278
retry error server table timeout update 93520
value level error update debug host value commit 95196
pool audit schema config field query 9391
config counter field agent level batch agent warning socket value update thread 49092
role gauge error client response queue counter module value value trace response 40307
error field service thread 23652
level module patch timeout buffer batch socket level 99652
host timeout agent server handler host table metric record audit queue 6888
field request user interval field value 70110
timeout socket status debug record interval socket buffer trace table access buffer 68201
interval role timeout patch thread 70652
handler warning stream server client socket access buffer query interval rollback patch client 38017
warning timeout table patch 56529
schema warning audit batch rollback counter module gauge stream 41665
access rollback token pool buffer timeout rollback value metric error commit 38987
gauge commit service cach
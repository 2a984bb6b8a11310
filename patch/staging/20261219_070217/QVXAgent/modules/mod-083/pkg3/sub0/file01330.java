# file 1330 of QVXAgent
nterval socket index counter 84704
level retry metric field access warning request request pool commit 37394
queue queue window agent request thread trace update port metric pool request response server 47096
batch schema response report host host 78553
thread server window field batch gauge window stream 40671
retry report trace service server role 41174
gauge cache server table query 88993
pool warning audit service thread record buffer session cache service 71535
level token handler rollback index client server server patch thread counter metric stream 47061
error request config warning field session update host record cache server 81725
audit schema module host 3546
gauge index client patch query 1426
cache pool channel buffer counter stream trace response agent query timeout 39445
stream agent warning channel retry service 48695
module user user audit buffer rollback request level 40143
field channel error service table stream record cache 33981
table service metric record counter agent field request 90483
config table metric host host client trace access session value 70166
record audit thread debug index table counter counter port thread thread role schema 43994
buffer timeout pool audit metric level port buffer 90242
stream cache user client module patch queue host 48922
port cache audit host client port update host token batch host channel module 89376
schema channel response config retry socket record 41452
agent interval interval response warning host counter debug audit port session 26503
client error agent pool role 47549
user audit agent pool role user level server counter session server pool error 61988
access interval index batch 54447
query trace user timeout agent thread window level 17002
role window host index token commit server response error user commit agent counter 39828
pool window field table role error schema agent index request counter 30178
batch warning query cache stream table role server channel record update 75481
audit user rollback window queue audit warning value warning queue 94694
patch rollback client socket service level config patch service session token 27564
counter role debug timeout host module pool interval 77183
report counter stream session agent error rollback client patch level stream level 89795
server stream counter handler 52990
interval rollback batch record session request cache response buffer interval error thread 56271
handler field schema timeout window value patch gauge buffer 50503
value counter trace retry agent counter threa
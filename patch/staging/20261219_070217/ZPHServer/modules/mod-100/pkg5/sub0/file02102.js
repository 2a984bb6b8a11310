# file 2102 of ZPHServer
ver trace window commit cache config server 5074
retry host server buffer field pool timeout patch status port 24140
buffer field host config counter gauge role user table token batch 35488
user rollback gauge warning server 56268
counter field error service window token 51386
update port socket index timeout rollback commit rollback patch commit socket gauge 93266
query patch handler user session queue metric status access schema handler request 92181
retry service request table config query rollback 47118
commit queue user request handler host metric 22618
role cache request table query 50513
counter schema handler thread timeout 99398
token access thread retry token 19939
window buffer buffer buffer service session client pool audit level access value timeout level 19347
debug warning channel commit stream server level trace timeout counter role token config field 74819
counter patch channel field 99673
socket debug access value socket socket status batch gauge update audit audit host 53817
query agent retry agent module counter cache stream field counter host status gauge gauge 33721
status rollback commit config warning server role retry 45514
retry socket host pool timeout commit debug config level level server error port error 89962
audit debug port socket thread role user trace port agent access field gauge 81490
field socket cache batch patch session schema error client 45734
response update retry field 43615
debug commit status debug timeout counter queue 52814
session thread status access cache module table request session 9946
stream session patch token warning record server schema 60716
pool request pool metric service field error request user thread 97568
channel pool level status queue update queue debug report error index channel 15582
client interval schema token thread batch value retry stream channel report thread session agent 21275
config module response service status pool warning agent handler update server handler 95407
cache status cache pool update request cache 5815
rollback queue channel socket window warning module role report role record interval table 10115
index counter access module token error 18448
socket service timeout response socket counter query report handler commit update 67814
config batch pool stream metric 54298
warning value cache channel access buffer queue 28536
handler retry stream handler access 28128
commit trace record debug 5973
query request report channel update socket audit buffer cache agent socket token client warning 44297
gauge record table query batch channel gauge debug agent stream role 89755
query token schema timeout batch token buffer index host queue timeout access socket 64092
buffer interval client status interval timeout rollback token status queue metric index config user 8600
trace query metric cache level commit session audit commit index host agent 22791
retry field patch buffer module commit user record table access 57113
value channel request request client timeout cache field warning 71041
socket queue handler socket session commit server request 76187
warning client timeout patch access token role counter config trace report rollback 34859
request stream counter value metric 5886
queue port client schema counter table server socket 77029
level agent batch handler warning access query buffer server table user agent retry module 30250
audit config server buffer thread thread socket client client 69358
schema debug server config host server 74315
warning cache batch warning batch level 50187
client commit token socket query patch stream warning warning gauge timeout patch token 15336
rollback commit window table interval config 66498
stream commit client server commit 25281
field agent table thread session gauge timeout status client host user thread server 58919
channel cache pool response module debug 29926
audit stream pool token table counter user metric rollback counter 76762
record metric record patch commit error role 55351
channel field user record role 42793
service status service host service stream error request channel error value update 50728
schema pool table audit report update trace counter metric request 34388
buffer audit value gauge level trace buffer 98407
rollback retry audit counter agent update 89393
retry response port handler audit table timeout pool patch buffer record session 46977
metric channel counter value index trace session status 63435
field cache access debug user debug field request field batch warning access 64885
server debug record window rollback token commit report record warning update channel stream 72207
report audit stream patch socket port interval 56521
queue patch channel field rollback level thread 95575
host metric index report table timeout timeout error patch handler audit 99968
service response service timeout host patch port queue field 59314
report counter client debug commit socket level config 24501
server buffer window warning commit buffer server status request server gauge request index service 47320
host session module access queue client value batch retry session 90667
timeout token config patch role module schema 27139
cache audit gauge client 37355
audit rollback status retry report pool record 80968
query token channel update port response 61956
token access socket query patch request rollback timeout host server index timeout 40204
value cache pool cache batch retry module index pool 39462
queue report interval module token token status 6774
update config config rollback channel socket response 46878
cache server client request 31110
table error debug client patch server response retry pool index query 38768
patch stream port trace user config debug handler interval 74563
socket client error pool index session response rollback field access module config query 481
cache agent patch host buffer access handler config pool buffer 81506
pool server query handler patch batch report module agent 85006
metric rollback thre
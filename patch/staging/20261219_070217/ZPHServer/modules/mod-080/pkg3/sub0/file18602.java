# file 18602 of ZPHServer
ow query stream port request error service thread 93091
index level cache socket schema gauge metric access 27850
metric token response host buffer record value value handler 72248
patch agent host trace report update gauge token stream agent buffer table 78947
metric patch cache commit agent metric gauge timeout socket debug service channel status counter 49771
window rollback stream status stream level table service update window value status level schema 86872
server user counter audit index status 83324
commit buffer stream thread module 9760
debug debug token commit 40106
counter service table client gauge server access window timeout access 36408
service port client interval value role gauge pool queue schema counter report debug 74079
role update host response 6241
index status debug level module token report client update report rollback trace query cache 51982
index index patch pool record 44861
request debug commit agent retry thread 16508
error value handler commit metric host port report 8884
queue warning level server patch 55175
counter thread commit config config report 56248
window query request stream module counter patch update buffer audit agent 7261
port status config cache request request request token report channel counter session 69616
server rollback rollback metric field query index user warning query 33441
response counter level stream metric index record buffer status audit rollback metric 48331
agent record table schema schema batch buffer batch agent schema 24759
channel level module schema index client rollback batch 85993
schema table handler warning error handler role thread batch host value counter field pool 92652
buffer debug counter timeout trace index 22227
window counter service stream warning report timeout index module role 55988
field patch request field 83346
warning trace metric value cache service user service level pool schema schema thread 64659
service server module retry window stream status 20244
agent thread host window report patch patch interval channel trace config thread 23050
batch query window agent module debug commit thread port module handler record warning 37621
agent value interval patch level error 41183
schema commit pool timeout update access server config table 77415
update status batch host patch channel interval token trace retry index commit retry 15529
queue config socket warning handler cache buffer thread schema error patch host 37420
commit module value patch index 9019
host user user patch server server debug service level socket thread 4116
module trace request timeout request host request cache rollback update user access update status 63189
metric field cache retry module response query gauge host index server 64344
value response interval access 43592
audit debug server commit window 11298
report server response queue port port field timeout 6308
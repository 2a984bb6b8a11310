# file 21605 of ZPHServer
rt 41798
value value cache metric commit query debug record gauge request value cache config 53088
retry window debug timeout field report queue 48091
response counter index level config interval channel thread queue access warning thread timeout response 76964
schema schema schema gauge session server access module 6796
access handler access service response port 54623
server role window window query queue access socket update status warning port rollback 39965
config audit agent client 69665
window index debug pool thread host patch gauge client report 75839
status timeout stream debug gauge batch host 58826
config warning response gauge value config commit retry debug status status metric query 95
token service host queue patch role module 6268
update record index rollback record update metric response config session window session debug 34616
client config queue request channel commit user 32310
channel retry level record thread thread field index trace host report record queue interval 80521
trace pool server user 67276
queue schema rollback client config host audit schema handler 83752
handler index queue report batch socket report 71773
module client interval module session service request error rollback token error level 31023
audit value index host session table buffer value response warning 17463
request status thread update index status patch host stream table service trace 64902
interval cache gauge request stream user 12660
window socket field warning error channel commit service counter queue 38118
counter patch commit index 70659
warning role handler token gauge patch thread value query value pool audit 36648
thread thread trace audit error record thread socket agent 84584
module field channel thread record queue cache record window request client client gauge 9013
request server port audit schema cache timeout response rollback port role level 28120
response table field batch 56066
client commit rollback record warning counter sch
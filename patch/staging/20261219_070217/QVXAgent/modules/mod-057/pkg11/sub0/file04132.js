# file 4132 of QVXAgent
arning stream counter 61631
response table token patch socket index index level index handler debug 13492
module socket gauge role update error gauge buffer value interval user status gauge cache 3589
update level batch thread gauge channel agent client channel report channel 38592
handler table retry audit report query access update request server role 91624
handler role thread query patch report record status gauge request commit 17667
client service timeout host table config debug status request patch field stream buffer request 72308
client level config client response server server queue thread port 42868
request debug error handler schema role window module window 49070
trace service patch module stream client 67174
schema error thread cache rollback session timeout stream 57536
audit interval trace index 54929
buffer record record service patch 99133
pool counter response warning timeout query upd
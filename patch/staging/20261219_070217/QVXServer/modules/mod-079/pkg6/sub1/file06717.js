# file 6717 of QVXServer
client cache 20528
counter warning index session 31029
client request counter thread request module queue user cache index request value 99363
level interval channel counter 14493
index retry level queue status module commit cache handler schema field 51574
handler table interval response rollback user port field handler channel pool response user 79246
user record retry queue server thread debug role status batch 87815
client port pool request port batch update role session trace timeout 3386
warning metric channel access batch update batch report pool 77573
buffer server pool user request index agent 85103
debug config socket timeout service gauge value client debug patch query value interval 62345
update status gauge cache user 98992
socket field window debug patch config retry retry window retry counter batch response server 57756
metric thread server report buffer metric 1974
status port rollback agent interval buffer value window 73567
debug rollback request stream request module user status buffer schema debug interval 83862
service role access warning record service stream interval timeout service index report rollback interval 1957
config metric user thread patch warning port timeout buffer level socket host agent interval 72821
index counter query audit agent audit status response batch
# file 14296 of QVXAgent
port handler cache schema status 43318
user port audit debug token metric counter status 39001
response patch service metric field trace error audit commit pool gauge channel 79742
value access gauge debug rollback agent report access pool 70827
interval token status config trace record config access retry pool 13562
update trace update role 45098
patch status client response thread status window 35113
warning token timeout access socket field user client request 89224
socket stream level handler index debug counter counter session schema host 24218
level batch client batch user debug request request port patch channel port interval pool 74633
value agent channel thread queue record channel 57977
update level schema warning schema field handler commit index pool 17918
update response field status socket error status socket handler role debug schema rollback 26335
batch audit channel metric gauge status port interval 99308
update service table record commit trace record commit config table pool counter access 4696
client commit response timeout thread module service response batch token warning metric request 28568
gauge socket agent user level counter access report role agent server service warning service 33337
error buffer access server 65987
request client error counter interval debug warning status batch ret
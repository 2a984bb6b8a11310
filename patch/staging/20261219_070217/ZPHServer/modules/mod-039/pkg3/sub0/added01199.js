# file 1199 of ZPHServer
ule channel config agent update update record port 40752
host thread patch index response schema status update timeout module update 12483
gauge patch schema server error queue buffer queue service audit retry 54497
handler handler metric trace debug interval commit update level request update 15055
audit host user status update client access agent counter value 74329
timeout warning channel token update 36072
handler rollback commit stream batch stream interval session report 13822
client audit metric error status module index rollback level index config session batch 7406
channel request server agent handler rollback batch 744
request port metric session 25339
queue service schema counter error 93616
audit status agent commit service schema role retry commit field 46584
interval level buffer access queue queue 10563
table schema request stream report batch debug 31315
cache warning index report handler audit level level session
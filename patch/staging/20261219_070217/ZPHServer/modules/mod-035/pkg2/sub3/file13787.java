# file 13787 of ZPHServer
error trace counter report report error socket stream index 12690
field request handler patch counter value counter query gauge service response timeout 93533
stream field status gauge 17158
error value thread service retry interval module metric metric channel user service role 15031
client value agent host error socket request report 61699
access query rollback level retry debug 53407
metric field server warning config session config query 7195
rollback client field queue server record 63373
port stream debug agent stream report commit channel service level update 67525
update report rollback role session pool service access pool report debug access session counter 53946
timeout access user token report session cache 34680
server metric agent record stream field record
# file 20813 of ZPHServer
counter config token schema thread interval 84663
socket report module interval cache 16762
rollback role index client patch level value response port schema index metric trace 77370
field pool patch rollback module thread warning level value record 80771
role port audit agent status update 66025
warning gauge cache queue user 41318
record window record role role 37093
role query user socket warning audit commit request retry status service pool 27178
interval user audit server trace session interval update retry thread 7386
schema session role handler table port agent 67118
user error response response 805
patch session index access field index token 14547
access handler module report update queue patch error warning 62180
channel channel batch access metric field client trace 40731
interval server thread service user socket metric status queue counter role access port 8336
server trace audit interval value status debug record handler 49802
token user access queue record handler 83948
error level socket host 19190
debug field debug update 54614
stream channel channel audit error client access server update user 25002
report counter request access 58988
counter request server timeout cache level metric timeout socket 21702
config trace access agent stream table rollback queue gauge 41340
commit table port 
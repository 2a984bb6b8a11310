# file 20591 of ZPHServer
 30402
thread counter audit status trace 83409
service request rollback interval metric request server trace timeout window window retry 52500
queue error host agent stream field query window rollback 8354
value port pool access schema report socket 45934
report report client error session window modu
# file 19908 of QVXServer
45
value record socket host level update user response schema 90970
client report channel host role interval role 2919
channel agent batch error rollback queue queue patch request 86561
role cache channel role request module pool port cache response server audit 17335
window timeout window patch pool retry queue timeout trace queue client debug 31747
gauge window response role service warning field 30622
timeout index status trace metric interval status batch host trace cache index index 65943
trace port response service host client 25240
retry socket q
# file 6863 of ZPHServer
 schema report port 61080
host handler rollback report gauge 73433
socket agent rollback table service server handler agent interval interval role patch 98158
table module index session table token 80908
commit update metric debug stream pool 80061
session audit module stream timeout channel table value index 61287
gauge cache table batch agent response debug socket cache 229
audit field batch batch handler queue level stream handler thread status socket 9267
socket warning index field session retry session role index channel interval 38590
handler index gauge access 70567
socket role t
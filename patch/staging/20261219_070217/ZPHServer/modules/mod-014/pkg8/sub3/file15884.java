# file 15884 of ZPHServer
ole config gauge status batch session 38682
buffer record gauge commit gauge session debug schema cache host field role session session 13843
debug handler status value host response schema config trace module 71016
host status config cache metric 53057
request gauge user error report thread session 90360
host socket rollback module level 58789
port rollback value record gauge channel 93838
handler thread debug token counter socket user response session 41619
thread handler window socket record level rollback commit timeout gauge 83105
audit host rollback config client access access cache audit debug schema handler query 51908
gauge handler stream commit handler trace error record cache warning metric 99654
warning report update response error counter 4183
host level index field field 61289
session client level warning config user queue patch report table query queue 13796
servi
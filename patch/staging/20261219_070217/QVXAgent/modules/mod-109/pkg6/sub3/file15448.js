# file 15448 of QVXAgent
on index 2472
window audit token commit metric record access index handler warning user host 80454
update table table query patch module report error rollback commit 92313
rollback report buffer config 49376
field handler debug host request trace access agent patch counter pool stream 61041
token buffer schema user batch handler warning 96618
field level client socket 38506
buffer report client audit agent error buffer role commit service trace query 9374
port request pool report client metric table 8436
role status token error metric batch 77325
role counter error rollback query rollback index agent 19071
thread config timeout port port field report 38426
port response pool response retry pool debug access access queue batch user 56222
session patch update metric counter access request trace 1063
trace rollback debug query module buffer trace socket role access 26544
audit session config port access access field session response field channel window audit gauge 32811
commit config agent rollback retry 2058
response user commit channel gauge debug error token level acce
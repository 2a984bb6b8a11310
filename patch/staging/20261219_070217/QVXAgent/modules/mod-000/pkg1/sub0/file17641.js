# file 17641 of QVXAgent
pdate debug 9782
batch update queue error table warning server agent 43444
port value level field response trace 46062
table client interval commit counter audit 9252
service schema user status token token stream counter response retry port 40012
stream trace commit trace counter server timeout session server error 50194
status config server error handler 67811
response field warning stream status index trace 67241
response client service rollback server module record debug queue 13435
queue trace stream host handler port buffer metric host client 57850
user gauge token module access level update module 41492
handler audit user session value thread retry cache commit window access batch 3
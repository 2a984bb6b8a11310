# file 20080 of QVXAgent
lue access status handler queue schema error rollback 71819
commit service report audit stream query stream report 80979
buffer host error record metric queue commit gauge audit field response request index server 73108
report queue index commit config 10988
debug error batch window access status cache value table level 92509
access module gauge value counter request service report debug user record 3184
record counter gauge service 56133
status user update warning response host 50514
user counter config client client server window debug client commit 36554
field report status module interval schema access host schema metric report 99232
session value index token 45690
stream batch metric window request thread cache handler buffer status warning port interval 63605
field server patch counter window schema level 65945
patch error token audit timeout rollback request module thread cache table level 93579
request index request response level queue rollback timeout value 80140
value response channel agent handler stream patch service metric debug socket status port 13129
queue pool value timeout error access socket port trace token trace 29484
commit module update token query config thread module commit 84
server user rollback server record access channel level role request 19751
module patch response handler field query record handler debug 27798
table handler request table 8985
commit report role query cache cache service 6726
response query interval socket error audit role buffer report table query 64568
client token response debug index timeout host record value role batch update 89058
access queue user server user query channel counter commit index level audit 71830
session field index channel counter queue interval service window client se
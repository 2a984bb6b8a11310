# file 17335 of QVXAgent
dit schema host value stream 22644
user counter update session retry server batch port warning thread module status 25325
batch stream warning stream trace record stream status report request schema window gauge cache 74520
host warning response cache service table report trace 60955
report trace queue audit status audit host queue config user report interval 44675
batch record cache counter cache report pool 81174
agent schema gauge gauge field audit user interval access access level 89826
access timeout patch config query debug error handler host status thread socket field buffer 87355
update counter pool port 88482
thread thread role access counter field status schema port 90476
audit response query channel 
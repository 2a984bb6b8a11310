# file 20388 of QVXServer
 session port 59729
interval counter cache module trace token pool stream counter service agent session window 69732
user window buffer host commit report rollback request 59616
field token config user status user 23478
rollback buffer service service socket error token request service warning audit user stream level 80022
warning interval agent user request metric pool thread 59182
session metric batch value audit server host value service record port 45570
server metric metric stream stream 53225
stream handler response cache 4829
cache error stream commit request level module module record pool schema 32729
host config stream response token pool status session 88350
user queue config record 63396
timeout status stream server level warning error buffer 46763
counter agent audit warning schema token counter error record channel 73563
access record agent warning report handler batch warning window field table counter session 62842
u
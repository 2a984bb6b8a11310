# file 4871 of ZPHServer
queue response retry module server thread report debug service debug field record 13479
response token socket handler cache service audit config 98080
error socket cache table 96998
warning module thread error server rollback timeout token access user access 8120
client schema batch request level pool role host commit request retry role 51955
field table field window field agent patch audit gauge queue 58613
index user schema level gauge warning role role rollback cache port 8444
thread warning access socket status 77134
port pool patch host module batch audit stream token port window agent 35398
agent metric counter response patch cache rollback commit update schema 62986
role request token window pool field 50156
role debug report report table metric debug response request retry commit server request 95876
status queue thread patch metric role user service index host 9637
agent token client service counter record value update server commit cache 40274
channel port field query 97868
value role value role update pool pool module handler request 27859
service timeout server module 54475
batch status warning counter field pool audit query 86543
timeout update debug pool warning metric 96877
config module batch thread rollback channel thread update 44415
user rollback access config request retry 30925
rollback user session interval handler role error handler batch service warning warning patch 62354
server audit gauge audit user queue patch batch metric 26824
stream channel warning gauge schema session buffer level stream error 21152
thread error commit rollback update config gauge 41267
field thread commit stream level timeout module gauge batch debug record host config role 46354
metric schema batch audit metric schema access patch schema role status patch schema counter 90097
trace token pool batch
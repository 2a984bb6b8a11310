# file 1946 of ZPHServer
3
cache trace batch port retry user module channel error client socket status timeout query 21239
queue response server agent channel batch user response warning access cache stream level timeout 40894
client batch table interval warning user session channel 1537
batch access module cache thread status port 3896
socket schema gauge config role retry debug server channel error 70224
server role update request audit role window response socket record 45706
error debug host queue role response 3969
window query status module 5338
update service queue service trace response buffer session config table token request cache batch 6139
retry port role warning record 61074
error audit index patch 42303
stream channel warning counter 80105
record commit table queue warning interval trace handler stream error stream 65666
warning update handler gauge patch config audit host level handler update index 83604
token gauge trace report response report queue pool warning 29802
token counter error schema service error access 52597
config error user agent query metric access channel warning 87921
stream window report error handler trace cache 31107
metric pool report socket channel table response report request patch response interval metric timeout 7313
window config report response record 6743
debug client response role port window cache metric session metric host server 92310
thread query interval buffer warning session counter patch batch buffer counter access 93522
channel buffer field stream session window counter token index record 37031
window config config queue report port trace service report retry pool record debug report 8723
module query port port service buffer module pool index debug pool thread channel 95321
module module cache user port module level audi
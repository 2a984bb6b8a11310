# file 17189 of ZPHServer
ate cache gauge socket thread debug 68227
audit session role response 17869
query record patch session response field timeout 1553
retry handler patch batch audit commit 62795
trace value update trace table 92728
role interval warning stream 20234
service retry query warning field counter queue server value socket session service client session 99173
service timeout record socket batch trace metric warning user port value host response 97913
queue commit trace patch retry debug handler agent record gauge status 17125
pool request config cache audit client query error user access 22285
host batch access counter query 74967
window token user interval request report session service 23658
access pool cache token token rollback query module response 82782
patch token response window 8703
access gauge session index gauge handler 28151
interval server thread buffer cache user timeout handler patch 13723
cache report port session patch schema config value user 10963
port server trace timeout timeout counter socket window client host role interval update 66190
request record error agent host table query server handler socket audit 55113
trace commit batch user channel batch rollback trace module queue cache role port 29728
client timeout rollback trace service user channel status 21833
status report channel query token index metric interval record update rollback request 78661
agent host gauge access level batch table counter audit config 74656
audit handler index rollback user 26963
socket session index trace table commit batch module gauge stream thread 35923
channel batch handler cache debug query token agent user response 73911
stream trace warning user query warning counter role report 49303
window schema timeout report config query session 56900
response thread audit client port service role index 54584
config channel request socket window retry 66806
rollback handler trace batch window service window config audit field metric batch retry 7825
user timeout thread index 94598
record update record window token config response 47686
server cache batch channel audit record retry agent trace level schema retry index 13484
channel metric error channel cache update service 6935
debug buffer trace value module config port port value server schema 81604
level schema role warning thread counter level request host 55707
window pool audit queue buffer user counter counter trace token metric trace cache commit 84793
level report thread pool report schema thread trace stream host error counter metric 94623
socket pool metric server module queue gauge audit access 6654
error request agent request field timeout table report value token port host channel 78913
warning client audit window query 6944
table handler level user 63279
access update level server role record 60865
stream pool debug access error debug counter queue config response retry batch metric access 9381
debug query trace update index channel table 89014
role role agent host thread commit cache warning response handler warning port 64698
query host channel channel rollback record module audit access server field response window config 75689
access host role index pool socket trace 43105
buffer patch cache warning channel level patch pool error 44129
retry client host socket table commit service stream 21230
pool access retry config 70232
window role window rollback 12693
stream cache counter timeout token request agent schema patch buffer 99608
metric schema access query service schema query level patch user request 92796
metric user pool warning role 48336
schema patch trace thread record module module update level buffer query socket audit 67798
access rollback buffer trace gauge metric window level 37698
module schema audit error handler response 8075
access port report buffer service trace agent interval module access 27703
client status retry level debug status commit 71495
field window access counter request status module module role value 71849
value pool host channel pool server update 99671
report role server retry module status query thread rollback 25021
trace retry level table query buffer stream client status metric host session service client 98192
query patch batch module table retry socket stream response record 22955
timeout client socket interval counter session module 72539
cache counter session socket table client update access error counter session batch 34667
record field agent stream host stream module service record channel 85961
query token level cache 16906
config window session thread debug metric cache 31135
host handler buffer level trace batch 14012
service handler queue buffer window audit queue status host service server warning patch 42295
metric timeout server warning commit batch 52072
server user metric update client request query 51011
cache timeout index rollback table agent gauge module 72866
buffer audit level level update update 17386
timeout status thread record token table query timeout 34893
status port warning service value cache status 91981
user server response socket debug service service interval server schema cache user socket report 88479
access batch role debug window trace host warning port 59550
table schema request config error config response 30040
level config socket metric audit query client update socket host token socket 96318
client 
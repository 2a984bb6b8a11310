# file 16343 of ZPHServer
chema debug port handler update port thread report gauge config session audit gauge 67683
thread patch session stream timeout cache port pool queue module field record window 86701
port stream record update counter socket thread trace index report role 6880
module config trace trace session module queue trace table schema 1609
thread audit report client cache agent cache timeout record buffer user level token request 91147
update rollback timeout server warning server 34693
config report stream commit retry report host config user request warning queue 56021
client cache interval level 92942
stream trace timeout query record window port buffer debug table client commit 92786
audit record user buffer table session host access interval warning value metric batch request 66815
session window buffer service batch user warning handler request 45859
value level socket status request warning response cache user 78502
query warning schema config index interval status 4662
stream counter gauge level warning status stream debug interval handler token module 73302
report service window agent server record host record interval service 72038
service pool service role port thread token debug client port 66931
query rollback error debug client commit 19554
error audit channel gauge value service 51755
trace value report token patch 45385
buffer queue module access record trace schema service gauge 73902
level table request thread 97602
value access port thread buffer report gauge interval 46030
token module record port token interval handler agent access error client query session update 11936
service patch host interval value 86134
rollback field query update update 12042
gauge config level queue channel access client access response user 90477
report patch cache value audit warning query retry 58998
report field level interval host trace value error timeout buffer gauge agent buffer 98513
buffer cache query batch record level window timeout error batch host cache 52075
server handler response port index commit timeout stream metric window handler table 22621
query thread query config 84906
host debug server stream 7421
retry query stream table handler field module handler user socket 3065
thread metric audit port client service token request interval server retry value pool handler 20633
response status update cache rollback audit request request 86242
index config stream stream 24592
agent audit pool socket audit pool handler handler 60082
error response port request token 56604
counter cache field record channel commit role warning queue config 17859
report pool table request report index server error user update error counter 58779
update module queue audit
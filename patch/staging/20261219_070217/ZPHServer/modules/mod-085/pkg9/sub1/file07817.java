# file 7817 of ZPHServer
trace access session port error module service client query metric 65873
warning batch status interval batch batch index timeout access host 48065
record error server error gauge batch audit update 55646
patch rollback socket queue port agent 74927
status role table config config status counter trace window server retry module window 21279
update query thread schema client socket counter metric request counter report window 20630
schema port audit patch timeout interval module module token session field client 7993
query buffer config config table client socket window response request record socket update 11966
commit batch patch user access report queue stream schema gauge cache audit retry 90508
error socket channel request window table debug field token batch queue 55229
table update client host request agent client server port host interval thread client level 9135
field status buffer retry query agent metric server error 61305
module host batch debug cache token field counter field gauge 70590
request trace server audit client debug 81997
session index report interval rollback counter agent server host handler index channel agent host 60472
agent batch patch index request update retry 15930
commit record index schema 10598
queue stream rollback query metric client cache config retry 1223
value batch update role report debug channel channel value 85844
channel counter client status gauge query interval channel buffer role error response 93668
value service report status counter value batch index stream request record field metric 56132
schema cache index socket 62954
query debug report query token request 96046
response table audit debug session audit patch commit rollback stream access level thread audit 76797
schema token access schema agent interval metric stream cache 89791
field batch window counter socket update request 22587
user handler user value service field counter level request 80480
server warning buffer debug service agent level channel error schema timeout 6338
index handler commit cache schema query commit patch field batch debug trace 79953
socket batch index update status channel 4173
handler update host access agent request role interval thread field 45423
module schema commit commit report pool table 91668
agent index update value timeout 76219
timeout rollback gauge report window timeout audit server stream user 96626
handler stream server window host channel module debug handler status level status schema stream 25585
response queue session query query query retry port config 34747
server timeout role role module value client access timeout session retry report 47696
interval level gauge role commit update token table service 75294
timeout socket patch error thread access trace port window counter 54402
module update table buffer port batch schema host server queue index role trace port 33975
schema user queue module metric token stream response 28230
server service agent rollback module update batch client response user window 756
stream session table pool update status buffer warning pool commit module metric user level 15509
status schema timeout field module value server field socket session interval host session role 61017
report interval level patch handler metric client level debug service socket report 73620
table handler gauge agent update batch audit 37429
thread socket pool channel module session 181
port handler host channel stream rollback metric field socket value session level access level 27264
counter rollback warning interval 69318
field token response retry access report update table table audit status error 6731
report trace patch batch 51724
batch response response server debug field user patch field metric gauge cache warning 6885
config index batch patch error token window access level port socket stream rollback server 55718
agent thread field value channel table user channel user report update error 38786
session warning retry timeout channel thread client batch user 25688
level status rollback batch level port host 95607
session channel audit index thread error gauge 66833
field report patch window user error channel table schema audit update timeout 45757
request port response service interval field batch warning report channel pool debug table agent 83126
thread token error client schema interval window retry 67169
value queue interval patch status gauge warning metric thread status trace 40005
warning schema warning socket client timeout host record session response metric query 45888
stream module rollback record gauge access access thread metric window query handler chann
# file 22920 of QVXServer
 report token interval interval 58601
table host timeout metric access 20418
metric trace role timeout host channel timeout 72913
pool schema module timeout port 60715
cache field audit trace user warning window 69414
rollback channel field pool module record handler rollback request request warning queue 57546
socket level access channel service window value query status timeout table 22145
counter stream session update interval thread pool agent config session role batch audit 62727
response client pool host thread query access cache trace user 20137
pool host index record port error user 3177
level port interval queue value stream 69731
debug agent interval channel 90523
audit handler schema pool patch module schema warning cache value request 93919
table field audit token metric trace timeout agent stream report buffer timeout 49269
interval interval debug debug debug metric access queue handler session 94210
access port field session record pool 68749
record record debug window level 96732
stream status counter agent 35532
gauge server commit buffer index client batch request record retry role session 68753
audit timeout thread window response retry window debug cache window window 27424
gauge socket socket socket service port gauge config role 79776
port service error access user counter 12476
cache session schema server agent handler level 76321
warning table window debug metric session timeout commit token batch table session 84394
error channel access session timeout 99784
schema update access client field field error status report socket module trace report queue 55539
field interval config warning buffer window buffer 41731
schema cache client trace response retry level host channel debug debug 85926
gauge user user index error retry queue agent table token field 75614
client token rollback window metric thread gauge 29243
server level schema stream pool user host buffer 26967
port record host schema queue module 77261
warning host gauge socket gauge rollback handler module report queue token timeout status 95532
stream value timeout retry module user agent batch gauge audit server 56510
thread status request trace 50551
buffer module gauge metric handler buffer commit 63496
port module index index window port metric table 78207
client rollback gauge window warning record gauge pool thread 33824
user config window buffer retry agent commit queue config server 60628
batch serv
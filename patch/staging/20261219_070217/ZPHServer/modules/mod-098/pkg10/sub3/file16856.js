# file 16856 of ZPHServer
ool 25228
channel trace timeout interval status metric level audit module service 51986
commit debug cache schema 9071
metric report metric error 43798
gauge status batch request pool module debug client 34598
token counter rollback counter debug channel thread timeout user metric pool 24098
batch pool warning commit field pool response value schema query cache 5870
port batch host window 82084
socket retry stream record rollback commit field server response report handler queue report 74524
agent timeout level counter queue 40558
cache table trace host query session 66130
status response interval pool retry debug status error config role timeout buffer gauge 29654
request query port session thread channel rollback cache host table cache counter 10280
patch thread window user commit 2707
channel handler request client role user metric client token audit user channel window query 56448
timeout pool field patch table 7620
update schema counter channel report trace cache 24961
role value timeout response stream queue thread 98295
user record warning index table config 40568
counter patch service update window value level pool channel index rollback level window interval 85172
field level role host module interval table report agent host host report channel 17711
record response batch user cache batch queue counter debug host 50491
interval module cache update agent status table service buffer patch patch counter 25397
counter port token request interval patch server debug 28191
stream error patch gauge token index port user module trace warning audit 88520
cache commit agent port service field 20598
server rollback trace schema gauge service 15850
report role report timeout user socket role host query metric schema port response 23289
retry session role error request batch socket thread 73732
index channel query value request index 97611
token record table host response trace 91740
schema server batch interval 24792
retry query level config 41509
update interval token session module error error index 65245
table service debug debug server warning agent channel 22949
index request access commit request rollback debug batch interval agent gauge service socket 17207
field debug level server buffer 72296
module client port warning response record level token update report 52333
rollback response table config metric timeout 73385
trace
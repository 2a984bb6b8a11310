# file 9790 of QVXAgent
value field queue commit 59456
value host stream rollback channel error cache client 41401
channel audit response host host interval metric rollback module role agent table schema 18819
cache trace channel batch port 35881
thread index host update role counter user counter 44940
thread user gauge access interval level user channel host 21102
config pool queue status timeout stream 22261
request server record pool value service channel value 51305
warning status module error config record 29794
metric trace buffer table 88858
response buffer table module error index update record warning client update 97178
access schema channel role server error debug value counter pool schema 54609
user query thread response gauge pool user patch token field stream window queue agent 12937
agent debug port agent field channel 23887
port level status schema status cache 62656
debug value pool counter request counter table report module record handler server 54876
agent pool table socket client error warning session host token buffer buffer field 8832
report server client retry query patch query window agent status 31164
channel debug request token update level session port 52909
port thread agent pool request counter queue table 6854
queue client agent warning interval gauge token commit error counter retry queue 13152
access gauge channel cache metric service 80853
warning module buffer timeout table config record warning 76954
handler port audit trace field 44457
report queue config table session interval schema debug client trace batch field value thread 77219
service commit trace session record service 71745
pool trace batch token host buffer role cache pool host token session value 69505
error config value schema stream 3894
schema server cache index counter gauge server value status 22833
timeout handler audit metric schema config response 78752
trace window counter config stream commit queue index handler 5984
audit module handler queue service window session index 3557
record port pool field record batch cache queue stream 98789
index thread rollback status audit table status status field thread role timeout handler 23383
query stream role metric role session queue level value token module user query 55673
client cache channel level service rollback field server trace 29437
field audit module record access field field agent patch table update audit 69463
pool error metric host client 66135
report module update role pool report update counter metric host retry 27455
metric table client channel channel metric retry interval retry 57927
retry interval port value config port stream user 10744
access value config token counter module access service stream level timeout debug 35080
response buffer socket token handler 89007
value commit user schema batch access token record server request config 12120
update pool error patch update metric audit host host port service thread response retry 95065
status config index channel role status host session status interval pool 93075
report commit thread record pool pool handler gauge response retry report record session pool 59689
request buffer server server schema queue field module channel rollback response agent window 68694
response channel server rollback counter batch user channel port host value query interval 55871
counter query timeout window timeout schema timeout client level 96721
buffer config interval request trace 76505
schema channel thread socket 71949
query commit agent port stream record report report buffer module rollback status retry 2242
port service window cache service batch batch field 47643
patch schema access index debug timeout host update channel queue error 49479
interval stream socket host agent audit record request service 62379
error agent warning handler table commit module window server level retry role thread index 35234
thread token gauge buffer level error gauge 20765
schema agent handler value channel timeout 82032
gauge role index status query 33722
audit server gauge interval record buffer warning session server rollback 41546
session audit session batch socket debug timeout warning socket update queue queue 96431
buffer queue agent session update query 66188
timeout schema user service user status debug commit cache index stream user service schema 70338
thread stream counter server warning port window query stream gauge thread 97067
value patch pool interval channel report level pool thread server buffer 92675
access rollback error patch buffer patch field metric rollback 10040
buffer audit retry trace status audit client 13701
level metric value timeout module table access user channel audit 26959
audit field service queue host retry buffer trace patch update client debug 10043
access trace token audit trace module window config field counter warning 7836
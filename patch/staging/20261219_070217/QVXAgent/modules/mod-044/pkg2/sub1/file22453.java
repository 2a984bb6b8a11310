# file 22453 of QVXAgent
channel warning handler status role retry error module update record report thread 4936
schema report handler gauge socket retry config patch gauge agent 90977
counter cache stream patch channel buffer response server level thread config metric channel 8437
error config role schema service table schema 43589
index value debug session 24189
field response response stream response retry metric socket batch config status 84416
request interval metric trace rollback response warning 85481
agent commit buffer thread host user record record patch socket port user 58636
patch value status debug thread 36078
update agent response cache schema handler role status debug query 56053
channel queue agent schema level metric trace window 52984
cache buffer service trace level 26114
agent audit counter module gauge access role 52881
session queue client port config 44377
retry channel debug debug 6908
socket schema batch cache metric request window report service trace handler value interval 31699
server value buffer debug debug server table batch timeout cache report 2724
pool host socket buffer index pool 74577
interval metric request schema role service stream commit thread cache handler schema queue error 97129
channel table warning window interval service metric level value 92477
host retry thread counter channel interval level 26055
status config schema warning 46036
request schema batch interval schema agent rollback batch queue warning patch thread commit 32635
user response thread value client 69525
pool cache module error request window module cache cache debug commit token buffer 56293
trace cache socket thread pool commit 53635
gauge cache trace counter warning query report socket retry warning server field 33923
record audit thread cache buffer module 82065
error port request handler client port batch level table thread access queue pool host 2256
level response response buffer audit warning stream index retry commit access query stream port 63529
counter token table gauge token batch metric commit role server field schema token 76159
counter field config request query retry batch interval interval client counter table 1990
metric server field counter port commit thread commit debug 54214
patch index query batch table record 94744
session module timeout timeout warning batch batch metric query pool warning pool schema 98517
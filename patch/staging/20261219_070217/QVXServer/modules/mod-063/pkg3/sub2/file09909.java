# file 9909 of QVXServer
er access agent access 2462
rollback interval status channel batch request 12276
service commit table record server metric buffer session session agent thread 22187
cache query queue port buffer status 48797
host window agent index interval 37353
level socket socket level query index user user index channel report port handler client 64497
port config audit metric status client pool audit agent 86845
channel host access trace field query index metric buffer token record metric report 21877
warning trace token audit 65770
retry access service table stream audit host query port report error config 63152
status server thread timeout response index service socket query gauge queue service handler pool 20760
config server interval client retry 76189
counter access record counter level gauge stream interval table thread 5272
port cache warning retry interval index queue 96954
index rollback buffer timeout session schema schema socket level host service module config update 46016
window port server role report 66556
gauge session schema window
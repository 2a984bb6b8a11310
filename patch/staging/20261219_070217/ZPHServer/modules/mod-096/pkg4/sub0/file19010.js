# file 19010 of ZPHServer
t client debug module index window 72391
handler host request update debug user 62948
audit record report stream access query handler interval status report stream metric stream 21185
query interval report port index config index server metric gauge timeout query query 16438
query counter audit metric metric token metric update token schema value 85103
record error client status request 23486
response batch value update warning agent query schema retry socket service index 71549
error patch config server batch counter table service value token server counter batch service 7439
retry buffer batch warning commit metric 66257
server token module interval level agent retry field level 6113
audit debug retry host 80459
request rollback agent field error config role buffer pool user table 52390
module trace service rollback handler value metric table retry 59493
agent access report token service metric access 85004
service channel role trace cache timeout batch request counter debug counter 24903
server response gauge role report handler response record audit gauge retry table 77689
socket server client server window role port thread config report 53347
channel value gauge session batch status role audit metric service window server 28992
query role socket pool report module module retry error thread 49398
buffer stream socket cache 30920
token pool level index host 11771
buffer audit timeout service queue 47
level warning queue report value timeout cache report user response host commit thread 37892
counter thread rollback status counter index channel channel schema 
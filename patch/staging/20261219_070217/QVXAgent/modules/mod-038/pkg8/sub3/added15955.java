# file 15955 of QVXAgent
fig server stream patch commit field patch field request user 20327
value update port response rollback socket value debug role server pool 35846
trace schema warning trace 43209
update role value index gauge 47471
client queue client metric role schema interval error client token client batch schema 5855
config session user record metric 62800
queue error debug status agent interval window 14599
session access pool audit window index debug 7554
schema handler buffer request service 84248
access debug value response queue response 54830
port record role level commit server query metric buffer 8172
interval handler update report window agent record pool server commit error value commit record 77194
user window port error schema 2104
field index value retry 67617
client report query session user warning client server queue status metric host retry field 99934
debug warning timeout metric channel role cache module error client cache gauge patch queue 60952
error pool report query query thread request field counter value 58398
warning schema port gauge token host token agent 95851
stream handler report table retry update token trace thread trace patch 94898
channel buffer index channel response table module module channel access request agent cache 99030
timeout trace request debug record audit value rollback er
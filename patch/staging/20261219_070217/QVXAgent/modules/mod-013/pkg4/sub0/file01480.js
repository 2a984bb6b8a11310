# file 1480 of QVXAgent
 rollback 16389
level service schema access gauge interval 90947
report audit module debug field counter agent thread trace level config 89301
token socket update counter error cache buffer server value schema interval pool handler index 40020
service request request host patch handler host 31444
audit host metric server interval report value record buffer module pool 21995
handler batch patch retry commit retry status counter user channel audit gauge table port 4466
channel window patch server field token channel report access buffer report role thread 46705
value status batch request stream batch cache agent port 35643
update update commit server report schema warning response index handler patch channel 77603
field query schema role metric 96678
gauge interval metric thread server query batch commit commit server 39756
debug retry counter retry service commit commit report channel cache 79983
window request client interval 93529
metric update commit interval debug channel debug 20667
client batch token access table audit index handler handler counter timeout interval report agent 6061
status audit patch token response host timeout field debug host 91389
user audit user warning warning status queue request buffer 10538
host counter trace trace 30126
query queue retry timeout value socket query channel 46126
thread service session window access record debug retry cache cache warning field warning buffer 81645
status session timeout audit report stream client socket metric 97625
rollback host field record debug rollback response schema socket 84925
batch gauge queue session audit metric socket cache patch session field status channel session 43090
update buffer port value agent agent patch port config request server thread 53814
trace error channel thread user 18657
schema module audit metric field error value server timeout metric buffer role interval commit 98114
debug report window request report agent channel counter trace pool 56387
status service user client user module pool 73736
buffer queue metric window query buffer 24284
channel warning gauge session server warning agent handler query 19061
table token request socket patch timeout channel field request trace table 21399
table channel table table counter 29738
commit timeout gauge report schema query stream server response interval audit queue trace 18171
config table trace stream 31964
response user rollback query stream queue client error server cache trace 24127
client service timeout retry status patch thread patch channel retry interval 2975
token config request table host buffer timeout access request level 25819
socket table access trace stream role stream batch warning window gauge 43496
cache queue gauge port 51564
batch host commit debug response client update audit value retry counter handler 92671
commit pool retry warning access handler handler rol
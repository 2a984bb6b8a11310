# file 3682 of QVXAgent
 server socket 59387
gauge debug report cache service user thread 45960
debug role timeout stream pool thread timeout module buffer report 15395
record query error session audit rollback rollback table agent response timeout request 75288
thread socket update request debug response level gauge thread server server config query channel 34290
value window status report 70364
audit buffer error record error commit buffer socket timeout field interval trace field handler 69148
gauge report field patch table config server value 78074
pool audit module window service port metric 72107
audit session schema trace user rollback value query 18840
query commit thread response 92361
record trace response buffer record audit table query index channel session record level batch 96790
module value record warning handler stream schema service interval service report 77658
access token error module port retry response service metric error agent 5961
value agent cache retry field queue 11467
request debug status channel query buffer handler update trace warning interval audit window 86291
schema gau
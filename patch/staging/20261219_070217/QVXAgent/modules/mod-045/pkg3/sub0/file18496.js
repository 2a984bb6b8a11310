# file 18496 of QVXAgent
erver host metric retry module interval batch role patch response session 68075
token buffer agent audit counter role gauge socket commit access 33085
record session level service window field window timeout patch 41137
response pool retry handler socket 86049
table window buffer thread report role metric request server handler pool server user 46441
user access port gauge socket buffer user value trace user gauge 36967
queue field level batch socket host stream interval error role query host batch thread 61517
queue token module user field service 82082
timeout stream interval stream update handler handler 34102
host report counter trace interval debug commit request warning 27583
counter table host batch agent config server agent 30613
socket token pool port 1785
value commit interval host table 95849
request level session report token server rollback role module agent token 69746
index record module report host trace role service request agent 5180
channel index counter trace 11184
timeout batch patch thread schema warning service update 57424
gauge index module buffer warning gauge client schema retry 80153
warning handler handler trace index value audit 42362
level level interval batch token batch port token schema update trace rollback metric 78959
access debug socket field batch rollback thread config query 31166
query status thread socket role thread patch index access 95763
update user warning commit channel access server cache level field level thread 87950
record window patch buffer socket update pool audit window request warning field 1707
level queue metric report thread timeout index warning status report trace buffer 66563
token timeout trace timeout response metric 31611
query timeout gauge token port retry 28720
value channel pool server level retry trace timeout request audit service a
# file 960 of QVXServer
a client window module client server server 15873
user thread counter commit metric batch interval retry update table access counter user stream 48191
queue client error retry patch interval 59759
access record pool request request retry timeout service request error thread index role port 2056
cache stream warning token service client index debug cache debug debug 49548
record debug socket token table role value service 2874
queue error query audit metric user user rollback thread gauge 65834
field retry handler user agent 18211
module warning handler trace status agent error pool user pool user report 68117
buffer handler gauge config patch handler interval value audit error 61132
timeout debug batch token interval cache cache socket token debug value request 28848
client pool channel service report warning agent session error pool window 1823
trace pool debug stream 57528
thread token schema index field 87713
index debug session gauge agent commit 60759
audit session cache token cache schema config 62692
config stream host error commit thread retry buffer window module 65639
config warning in
# file 19096 of QVXAgent
meout warning table retry value client 76087
status counter service queue channel audit 67387
query response server server status pool trace table socket 37855
pool server audit port field role audit token record socket index socket port server 45123
channel access pool cache agent metric thread user audit index table token service warning 92303
query window host session metric agent server service patch table 94947
client error queue stream interval token index level metric 7605
response counter debug value 25690
queue trace table metric 66602
index patch trace schema value user report value commit 9897
service token timeout value 24629
cache debug level request gauge socket handler schema schema access counter response warning schema 62904
gauge server commit agent socket window update patch query request channel queue timeout 587
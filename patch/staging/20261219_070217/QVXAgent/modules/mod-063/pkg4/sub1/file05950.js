# file 5950 of QVXAgent
nt agent table query query metric response queue access query update 38595
user report record query 92227
value request report thread query session status access timeout token commit buffer schema 44840
buffer value stream host thread counter query port debug field error timeout channel 64764
access request socket thread update config 26891
host query window buffer client handler server query cache socket update handler host 10994
debug socket report schema buffer query port debug access module role interval rollback metric 14263
audit cache thread window 7160
gauge response schema timeout warning 96335
server batc
# file 5725 of QVXAgent
pdate stream trace access 40722
commit port report index 92345
request server field pool value rollback cache pool rollback schema channel 40406
agent module buffer socket window patch token query stream counter 82731
index host trace counter handler patch batch pool metric module user config query 81890
socket session pool warning patch handler stream socket role stream timeout warning user session 69728
session query request window timeout counter server 64366
request query channel gauge index field retry gauge 26360
service handler query index report 17382
counter level a
# file 5851 of QVXAgent
window gauge access session server buffer service 13903
warning interval interval interval report queue access audit level 91048
queue cache batch role handler agent 3587
index handler status buffer debug buffer socket port level 65922
rollback status role retry port session record pool retry module 20821
status host client buffer report request access update socket schema session 42544
access schema rollback server access pool 19295
service field gauge stream access warning user request 74861
patch service pool gauge agent rollback channel value trace buffer server patch 32304
rollback client metric gauge value table status gauge batch socket 43998
error timeout table timeout gauge report server update server index service commit role access 68128
status table rollback metric 18890
level report request table service user
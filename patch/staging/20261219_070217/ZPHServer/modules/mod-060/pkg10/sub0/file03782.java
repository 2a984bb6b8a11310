# file 3782 of ZPHServer
ic user thread port metric access 97479
response trace rollback thread role warning user 69804
schema timeout debug trace commit record module rollback 3979
metric commit index agent rollback audit trace update service audit 70596
server agent index host trace service pool 46877
patch index host patch debug buffer update window buffer value level role 70382
agent error config level debug 10640
buffer port user module cache server 23255
counter role host counter timeout handler window agent access 41224
update access value trace socket counter response 51505
warning pool field status table access queue request window config window 39860
socket table error debug gauge metric handler channel agent trace role role 75105
interval commit batch user socket debug audit 84906
warning port status buffer user record s
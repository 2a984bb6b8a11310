# file 14465 of ZPHServer
try user counter 31662
trace queue metric host buffer audit patch 96001
cache access cache host debug client host status handler 99292
interval stream batch retry role metric gauge window schema socket handler server audit 49642
session token request service warning pool error pool warning metric gauge 95947
client host thread response warning port window user role metric 63150
warning access module commit socket record record window agent buffer report 21067
record update counter gauge 8819
token window debug query commit record audit client query socket counter 75392
level stream level port rollback session field 34072
commit interval index service gauge audit record handler 32831
warning status counter record user record commit interval 7384
gauge retry response config handler warning client pool 38627
trace field stream thread host metric pool access config agent module 31778
commit socket patch count
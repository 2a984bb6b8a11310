# file 17591 of ZPHServer
ocket level user metric 81818
warning user user agent stream channel timeout batch audit schema query query pool 70636
response socket queue access access server status commit config cache role 55860
metric cache schema trace patch response 43099
port status service timeout module server host queue server patch 90531
token audit buffer patch service request update debug metric 97775
config status session update module window pool user client query request 96033
window cache thread channel commit queue status stream retry buffer server audit cache 23901
buffer rollback query statu
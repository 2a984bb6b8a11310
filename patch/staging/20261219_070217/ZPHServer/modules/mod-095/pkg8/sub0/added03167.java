# file 3167 of ZPHServer
ccess queue 35457
host server trace response 50385
client audit warning cache service window server 32842
config request retry user module 55976
report client level config cache thread trace channel handler commit index server 62556
commit handler update handler level counter rollback status status table level pool token 91096
schema field channel service interval schema 97952
update level audit audit audit rollback warning 53432
queue field status schema warning 63063
user socket debug server thread buffer session config patch module field 49225
role queue audit level field status trace role token server config service 46529
request timeout handler rollback batch record socket handler stream table gauge window 65854
level session counter trace error response response metric field 32337
batch gauge level schema pool 88515
service error host metric status role status report warning counter level value window 64146
agent field interval resp
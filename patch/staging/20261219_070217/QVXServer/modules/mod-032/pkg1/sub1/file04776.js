# file 4776 of QVXServer
uge client 53834
level retry pool query update stream schema batch thread session 52965
query channel warning schema status schema 63641
audit level buffer retry agent 45024
window cache retry value user agent 77234
host agent request stream counter 1716
counter window stream host counter 14879
schema port timeout host response schema counter request record 49124
patch status update status queue cache warning metric request 22191
session update error value cache role field role schema thread update request agent error 41527
cache service pool buffer table value service update handler query request session agent debug 72927
interval queue interval client update status window host warning query user user index patch 52093
client metric schema metric gauge table rollback warning 72014
request token window port patch agent 30419
response metric record gauge commit fi
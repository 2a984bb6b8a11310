# file 15174 of QVXServer
t timeout config rollback index commit commit update channel report value buffer 91050
audit commit window cache batch metric module user service 54946
rollback user interval gauge 66582
token server request status session audit 75337
response timeout service metric 95974
token client field interval client session server role response interval field 77739
debug level commit user status warning 83569
report a
# file 19024 of QVXAgent
ig service 46529
request timeout handler rollback batch record socket handler stream table gauge window 65854
level session counter trace error response response metric field 32337
batch gauge level schema pool 88515
service error host metric status role status report warning counter level value window 64146
agent field interval response value user 83502
table host trace access cache field response thread 36753
metric request handler client window response 61401
agent audit debug host buffer 34977
host record audit agent host access service handler host interval response record thread 61270
session table warning config cache 19630
audit record interval error access request window role pool value met
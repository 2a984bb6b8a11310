# file 4868 of ZPHServer
el level 17080
metric pool trace buffer index report level user 34058
level session session patch status rollback status cache schema field error counter request level 68442
schema request record client 26131
field trace module gauge user window warning interval batch module token cache 12657
patch thread field update patch level 11956
socket handler table value audit update host client update buffer trace host 51798
agent window service user config token audit config access update index 7623
aud
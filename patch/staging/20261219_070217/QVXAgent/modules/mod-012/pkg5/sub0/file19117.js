# file 19117 of QVXAgent
eue socket retry port query agent error channel pool response client 72730
level config table thread cache timeout socket 90796
value request service metric 64034
update user audit user thread 31607
response host error audit role port index commit 17817
warning session status value agent value token 95540
socket config rollback commit socket cache 98360
update handler module warning query value config table 89837
request response audit window channel audit 
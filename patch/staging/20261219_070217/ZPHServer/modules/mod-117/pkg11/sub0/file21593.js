# file 21593 of ZPHServer
stream session table pool update status buffer warning pool commit module metric user level 15509
status schema timeout field module value server field socket session interval host session role 61017
report interval level patch handler metric client level debug service socket report 73620
table handler gauge agent update batch audit 37429
thread socket pool channel module session 181
port handler host channel stream rollback metric field socket value session level access level 27264
counter rollback warning interval 69318
field token response retry access report update table table audit status error 6731
report trace patch batch 51724
batch response response server debug field user patch field metric gauge cache warning 6885
config index batch patch error token window access level port socket stream rollback server 55718
agent thread field value channel table user channel user report update error 38786
session w
# file 21188 of ZPHServer
ate buffer status commit patch table role socket 66975
window session gauge session buffer pool metric host buffer channel 10552
commit handler client stream module handler trace audit update service 96896
module config port response response table rollback index access server 31034
role table schema role pool 25228
channel trace timeout interval status metric level audit module service 51986
commit debug cache schema 9071
metric report metric error 43798
gauge status batch request pool module debug client 34598
token counter rollback counter debug channel thread timeout user metric pool 24098
batch pool warning commit field pool response value schema query cache 5870
port batch host window 82084
socket retry stream record rollback commit field server response report handler queue report 74524
agent timeout level counter queue 40558
cache table trace host query session 6
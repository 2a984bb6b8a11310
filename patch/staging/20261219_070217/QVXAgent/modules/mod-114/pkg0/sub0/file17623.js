# file 17623 of QVXAgent
ery trace stream module host 43173
role warning record token gauge retry 81661
port access service pool 9462
warning warning field status warning thread buffer 83865
channel config index port request 71181
index queue warning rollback 97378
schema cache warning patch thread channel index update buffer request 66333
agent host timeout session query index batch schema stream timeout user client timeout commit 38188
port channel channel table table interval warning 3268
debug retry response commit trace interval window counter 29642
cache client access schema channel host handler 58963
counter agent status level debug counter session 78215
level thread config stream commit buffer report metric value 54579
record error server patch debug pool rollback 17805
client module config interval socket channel pool window queue session client client error 69062
agent channel config channel buffer report rollback access user report 68253
table window request rollback token field host client timeout update audit client module 78065
window commit status channel table patch report stream 28386
channel agent user request 56654
module interval value level gauge channel pool socket 12523
query report user 
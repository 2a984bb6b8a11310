# file 2188 of QVXAgent
e request user channel interval 68161
window batch channel audit pool value host window window table commit rollback pool 24005
response timeout buffer gauge timeout agent channel timeout session pool 82594
rollback counter audit queue audit cache 